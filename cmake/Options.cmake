set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# No fused multiply-add: a seed must replay the same career on every processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -pthread)
add_compile_definitions(_GLIBCXX_ASSERTIONS FMT_SHARED)
add_link_options(-fuse-ld=mold -pthread LINKER:--as-needed)

set(DUGOUT_SANITIZE "" CACHE STRING "The sanitizers to build with, as -fsanitize takes them")
if(DUGOUT_SANITIZE)
  add_compile_options(-fsanitize=${DUGOUT_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${DUGOUT_SANITIZE})
endif()
