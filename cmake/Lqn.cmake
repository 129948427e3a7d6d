# lqn_library(<name> [DIRS dir...] [DEPS target...])
# A static library of every .cpp file directly inside the given folders
# (relative to the calling CMakeLists.txt; default: its own folder).
function(lqn_library name)
  cmake_parse_arguments(A "" "" "DIRS;DEPS" ${ARGN})
  if(NOT A_DIRS)
    set(A_DIRS .)
  endif()
  set(srcs)
  foreach(dir IN LISTS A_DIRS)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  add_library(${name} STATIC ${srcs})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
endfunction()

# lqn_build_tree_parts(<target>...)
# Writes beside the programs of the calling folder in the build tree the file
# through which the host's units in them find what an installed host finds
# relative to its own folder: the plug-ins, their shipped settings, our
# outside libraries and the sample project (host/app/Installation.h). It is
# never installed.
function(lqn_build_tree_parts)
  file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/lqn-build-tree.txt CONTENT
"plugin=${PROJECT_BINARY_DIR}/plugins/<code>/<code>.so
settings=${PROJECT_SOURCE_DIR}/plugins/<code>/settings
library=$<TARGET_FILE:YekDll>
library=$<TARGET_FILE:Tabvor>
library=$<TARGET_FILE:Lumbra>
samples=${PROJECT_SOURCE_DIR}/samples
")
  foreach(target IN LISTS ARGN)
    add_dependencies(${target} YekDll Tabvor Lumbra)
  endforeach()
endfunction()

# lqn_qt_charset(<target> PRIVATE|PUBLIC)
# Narrow literals of the target's sources (and, PUBLIC, of its users') in
# CP932 with characters that CP932 lacks transliterated instead of refused:
# Qt's headers include <chrono>, whose C++20 duration suffix "µs" has no
# CP932 form. Every character CP932 has is encoded as before. Only g++ has
# other execution charsets; other compilers keep UTF-8 and need none.
function(lqn_qt_charset target scope)
  target_compile_options(${target} ${scope} $<$<CXX_COMPILER_ID:GNU>:-fexec-charset=CP932//TRANSLIT>)
endfunction()

# lqn_test(<name> [DEPS target...])
# One GoogleTest executable of every .cpp file in the calling folder.
function(lqn_test name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "LQN_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data"
               ENVIRONMENT_MODIFICATION "LSAN_OPTIONS=set:suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
endfunction()

# lqn_qt_test(<name> [WINDOW_SYSTEM] [SOURCES file...] [TIMEOUT seconds] [DEPS target...])
# A GoogleTest executable that shows widgets, of the given sources (default:
# every .cpp file in the calling folder): its main is the Qt test rig's
# (tests/support), which runs the tests headless on Qt's offscreen platform,
# or, with WINDOW_SYSTEM, on a private Xvfb display with openbox (the
# packages xvfb and openbox). Each test may run TIMEOUT seconds (default
# 120). Pictures the tests grab go to the build tree's folder "screenshots".
function(lqn_qt_test name)
  cmake_parse_arguments(A "WINDOW_SYSTEM" "TIMEOUT" "SOURCES;DEPS" ${ARGN})
  if(A_SOURCES)
    set(srcs ${A_SOURCES})
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  set(rig qt_test_rig)
  if(A_WINDOW_SYSTEM)
    set(rig window_test_rig)
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${A_DEPS} ${rig})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "LQN_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data"
               ENVIRONMENT_MODIFICATION "LSAN_OPTIONS=set:suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp"
               TIMEOUT ${A_TIMEOUT})
endfunction()
