/* The icon resource tree (rcc's binary form), built from the generated pictures. */
    .section .rodata
    .balign 16
    .globl tqadm_icon_resource_tree
    .hidden tqadm_icon_resource_tree
    .type tqadm_icon_resource_tree, @object
tqadm_icon_resource_tree:
    .incbin TQADM_ICON_RCC_FILE
    .size tqadm_icon_resource_tree, . - tqadm_icon_resource_tree
    .section .note.GNU-stack,"",@progbits
