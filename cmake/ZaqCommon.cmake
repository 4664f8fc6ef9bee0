# Shared settings of every target.

add_library(zaq_options INTERFACE)
target_compile_definitions(zaq_options INTERFACE QT_NO_KEYWORDS)
target_compile_options(zaq_options INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
target_include_directories(zaq_options INTERFACE ${PROJECT_SOURCE_DIR})
# Qt asks for position-independent code, under which GCC may not inline or call directly a function of the same
# file that another shared object could replace. Nothing of ours is ever replaced that way (the libraries are
# static; ZaqAudit exports a C interface of its own), so the calls stay direct.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(zaq_options INTERFACE -fno-semantic-interposition)
endif()
if(ZAQ_WERROR)
  target_compile_options(zaq_options INTERFACE -Werror)
endif()
if(ZAQ_SANITIZE)
  target_compile_options(zaq_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(zaq_options INTERFACE -fsanitize=address,undefined)
endif()
if(ZAQ_SANITIZE_THREAD)
  if(ZAQ_SANITIZE)
    message(FATAL_ERROR "ThreadSanitizer cannot run together with AddressSanitizer: choose one")
  endif()
  target_compile_options(zaq_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(zaq_options INTERFACE -fsanitize=thread)
endif()

# zaq_folder_library(<target> [DEPS <targets...>])
# One library per folder, made of the folder's own .cpp files (not its tests/).
function(zaq_folder_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
                                      ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER sources INCLUDE REGEX "\\.(cpp|qrc)$")
  if(sources)
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${target} STATIC ${sources} ${headers})
    target_link_libraries(${target} PUBLIC zaq_options ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE zaq_options ${ARG_DEPS})
  endif()
endfunction()

# zaq_folder_tests(<name> DEPS <targets...>)
# One GoogleTest executable of the folder's *.cpp files.
function(zaq_folder_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE zaq_options ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE ZAQ_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
                                             ZAQ_BINARY_DIR="${PROJECT_BINARY_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
