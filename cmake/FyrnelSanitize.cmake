# AddressSanitizer and UndefinedBehaviorSanitizer for the whole build.
if(FYRNEL_SANITIZE)
  set(_san -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow
           -fno-sanitize=vptr -fno-omit-frame-pointer)
  add_compile_options(${_san})
  add_link_options(${_san})
endif()

# Fuzzing builds instrument all code for coverage, so that the fuzz targets see into the libraries
# they call; the targets themselves add the fuzzer's main.
if(FYRNEL_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=vptr -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Shared libraries must resolve every symbol at link time, except in fuzzing builds: clang leaves
# the sanitizer runtime to the executable that loads them.
if(FYRNEL_FUZZ)
  set(FYRNEL_NO_UNDEFINED "")
else()
  set(FYRNEL_NO_UNDEFINED "-Wl,--no-undefined")
endif()
