# AddressSanitizer and UndefinedBehaviorSanitizer for the whole build.
if(FYRNEL_SANITIZE)
  set(_san -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow
           -fno-sanitize=vptr -fno-omit-frame-pointer)
  add_compile_options(${_san})
  add_link_options(${_san})
endif()
