include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
include(GoogleTest)

# Every folder's headers are seen through an include root of its own:
# <build>/include/<folder id>/<folder>/<Header>.h links to the header. A
# target gets the roots of its own folder and of the libraries it links, so
# "#include "model/Model.h"" builds only in a target that links model.
function(_tavorin_header_root out)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(MAKE_C_IDENTIFIER "${folder}" id)
  set(root ${CMAKE_BINARY_DIR}/include/${id})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# The layer table's rule for one link of a library in the table: refuses a
# link to a library not below it, or beside it without a named step
# sideways, and Qt below the first library that may link it. Only the
# system's own imported targets (Threads::Threads) stand outside the table.
function(_tavorin_check_link name dep)
  list(FIND TAVORIN_LAYERS ${name} rank)
  list(FIND TAVORIN_LAYERS ${dep} depRank)
  list(FIND TAVORIN_LAYERS ${TAVORIN_FIRST_QT_LIBRARY} firstQt)
  if(dep MATCHES "^Qt[0-9]*::")
    if(rank LESS firstQt)
      message(FATAL_ERROR "${name} is a logic library: it may not link ${dep} (cmake/Layers.cmake)")
    endif()
  elseif(depRank EQUAL -1 AND NOT dep MATCHES "::")
    message(FATAL_ERROR "${name} may not link ${dep}: it is not in cmake/Layers.cmake")
  elseif(depRank GREATER_EQUAL rank)
    message(FATAL_ERROR "${name} may not link ${dep}: it is not below it in cmake/Layers.cmake")
  elseif(NOT "${name}:${dep}" IN_LIST TAVORIN_SIDEWAYS)
    foreach(group IN LISTS TAVORIN_BESIDE)
      string(REPLACE " " ";" group "${group}")
      if(name IN_LIST group AND dep IN_LIST group)
        message(FATAL_ERROR "${name} may not link ${dep}: it lies beside it, and cmake/Layers.cmake "
                            "names no such step sideways")
      endif()
    endforeach()
  endif()
endfunction()

# At the end of configure: what each library of the table really links,
# DEPS or not (a target_link_libraries of its own after tavorin_library),
# against the same rule.
function(_tavorin_check_real_links)
  get_property(libraries GLOBAL PROPERTY TAVORIN_TABLE_LIBRARIES)
  foreach(name IN LISTS libraries)
    get_target_property(private ${name} LINK_LIBRARIES)
    get_target_property(public ${name} INTERFACE_LINK_LIBRARIES)
    foreach(dep IN LISTS private public)
      # A link made from another folder is fenced by markers of that folder.
      if(NOT dep OR dep MATCHES "^::@")
        continue()
      endif()
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" dep "${dep}")
      if(dep MATCHES "\\$<")
        message(FATAL_ERROR "${name} links ${dep}, which the layer table cannot check (cmake/Layers.cmake)")
      endif()
      _tavorin_check_link(${name} ${dep})
    endforeach()
  endforeach()
endfunction()
cmake_language(DEFER CALL _tavorin_check_real_links)

# tavorin_library(<name> [SOURCES <files...>] [DEPS <targets...>] [QT] [QTCORE] [SUPPORT])
#   The static library of one folder (header-only without SOURCES). Logic
#   libraries link the standard library and the libraries below them only;
#   window libraries (<folder>_ui) say QT (Qt Widgets, moc). QTCORE: Qt Core
#   without windows (the desktop only). SUPPORT: a test's support library,
#   outside the layer table. The table is checked against DEPS here and
#   against what the library really links at the end of configure.
function(tavorin_library name)
  cmake_parse_arguments(ARG "QT;QTCORE;SUPPORT" "" "SOURCES;DEPS" ${ARGN})
  _tavorin_header_root(root)
  if(NOT ARG_SUPPORT)
    list(FIND TAVORIN_LAYERS ${name} rank)
    if(rank EQUAL -1)
      message(FATAL_ERROR "Library ${name} is not in the layer table (cmake/Layers.cmake)")
    endif()
    list(FIND TAVORIN_LAYERS ${TAVORIN_FIRST_QT_LIBRARY} firstQt)
    if((ARG_QT OR ARG_QTCORE) AND rank LESS firstQt)
      message(FATAL_ERROR "${name} is a logic library: it may not link Qt (cmake/Layers.cmake)")
    endif()
    foreach(dep IN LISTS ARG_DEPS)
      if(dep MATCHES "^Qt[0-9]*::")
        message(FATAL_ERROR "${name}: Qt comes through QT (windows) or QTCORE, not DEPS")
      endif()
      _tavorin_check_link(${name} ${dep})
    endforeach()
    set_property(GLOBAL APPEND PROPERTY TAVORIN_TABLE_LIBRARIES ${name})
  endif()
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${root})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  if(ARG_QT)
    target_link_libraries(${name} PUBLIC Qt6::Widgets)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  elseif(ARG_QTCORE)
    target_link_libraries(${name} PUBLIC Qt6::Core)
  endif()
endfunction()

# Windows are tested on the offscreen platform, on a screen of 1024 x 768,
# the smallest the program's windows are made for (Qt's own offscreen screen
# is 800 x 800). The tests find the shipped data and the build's program
# folder by themselves: tests/support.
set(TAVORIN_TEST_SCREEN ${CMAKE_BINARY_DIR}/test-screen-1024x768.json)
file(WRITE ${TAVORIN_TEST_SCREEN}
     "{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": 1024, \"height\": 768}]}\n")
# Qt's own settings (the file dialog's, which a binary writes as it ends,
# after its test's home is gone) go to one folder of the build tree.
set(TAVORIN_TEST_CONFIG XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config)
set(TAVORIN_TEST_ENVIRONMENT QT_QPA_PLATFORM=offscreen:configfile=${TAVORIN_TEST_SCREEN} ${TAVORIN_TEST_CONFIG})

# tavorin_executable(<name> SOURCES <files...> [DEPS <targets...>] [TEST])
#   A program that sees the headers of its own folder and of the libraries
#   it links. TEST: a test program, linked with the test support and laid
#   beside the test binaries (<build>/tests): tavorin_gtest and tavorin_qtest
#   make theirs so, and so is made a program that tavorin_xvfb_test runs.
function(tavorin_executable name)
  cmake_parse_arguments(ARG "TEST" "" "SOURCES;DEPS" ${ARGN})
  _tavorin_header_root(root)
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${root})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  if(ARG_TEST)
    target_link_libraries(${name} PRIVATE testsupport)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  endif()
endfunction()

# tavorin_gtest(<name> SOURCES <files...> DEPS <targets...> [ENVIRONMENT <VAR=value...>] [COST <seconds>] [EACH_CASE])
#   A GoogleTest binary over GUI-free libraries, run whole as one ctest
#   entry named <name>: its cases take milliseconds, and a process each cost
#   more than the cases themselves. EACH_CASE makes every case an entry of
#   its own (found in the binary when ctest runs), for a binary whose cases
#   take up to seconds each, so that they run side by side. COST starts the binary, or
#   its cases, before the others in a run that has measured none yet.
function(tavorin_gtest name)
  cmake_parse_arguments(ARG "EACH_CASE" "COST" "SOURCES;DEPS;ENVIRONMENT" ${ARGN})
  tavorin_executable(${name} TEST SOURCES ${ARG_SOURCES} DEPS ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  if(NOT ARG_EACH_CASE)
    add_test(NAME ${name} COMMAND ${name})
    if(ARG_ENVIRONMENT)
      set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
    endif()
    if(ARG_COST)
      set_tests_properties(${name} PROPERTIES COST ${ARG_COST})
    endif()
    return()
  endif()
  # The discovery would split a list of variables into pairs of its own:
  # the cases it found take their properties from a file ctest reads after it.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX ${name}.)
  set(properties)
  if(ARG_ENVIRONMENT)
    string(APPEND properties " ENVIRONMENT [==[${ARG_ENVIRONMENT}]==]")
  endif()
  if(ARG_COST)
    string(APPEND properties " COST ${ARG_COST}")
  endif()
  if(properties)
    set(file ${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake)
    file(WRITE ${file} "foreach(test IN LISTS ${name}_TESTS)\n"
                       "  set_tests_properties(\"\${test}\" PROPERTIES${properties})\n"
                       "endforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
  endif()
endfunction()

# tavorin_qtest(<name> SOURCES <files...> DEPS <targets...> [ENVIRONMENT <VAR=value...>] [COST <seconds>])
#   A Qt Test binary for windows, on the offscreen platform, run whole as
#   one ctest entry named <name>: a window binary's start costs more than
#   most of its functions. One function alone: <binary> <function>. COST
#   starts a binary that takes seconds before the others in a run that has
#   measured none yet. Labelled "window", as is every test that shows
#   windows: ./build.sh test runs them once more under a Chinese locale.
function(tavorin_qtest name)
  cmake_parse_arguments(ARG "" "COST" "SOURCES;DEPS;ENVIRONMENT" ${ARGN})
  tavorin_executable(${name} TEST SOURCES ${ARG_SOURCES} DEPS ${ARG_DEPS} Qt6::Test Qt6::Widgets)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  set(environment ${TAVORIN_TEST_ENVIRONMENT} ${ARG_ENVIRONMENT})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" LABELS window)
  if(ARG_COST)
    set_tests_properties(${name} PROPERTIES COST ${ARG_COST})
  endif()
endfunction()

# tavorin_xvfb_test(<name> <target> [ARGS <args...>] [SCREEN <width>x<height>] [FRAMED]
#                   [COST <seconds>] [ENVIRONMENT <VAR=value...>])
#   A picture run of a test program on a real X server (xvfb-run, the xcb
#   platform), on a screen of the size SCREEN names (else xvfb-run's own):
#   its pictures land in the build tree's screenshots folder, to be looked
#   at. TAVORIN_SCREENSHOTS names the folder (one in ENVIRONMENT another);
#   it also asks the window tests for their optional pictures, which their
#   offscreen runs skip (tests/support/Screenshot.h). FRAMED runs it under
#   tests/support/FramingWm.cpp, which frames the windows as a desktop does;
#   a FRAMED run that fails is run once more (its first failure stays in the
#   log): about one run in fifteen of the whole suite has seen it fail, with
#   no cause found yet.
function(tavorin_xvfb_test name target)
  cmake_parse_arguments(ARG "FRAMED" "COST;SCREEN" "ARGS;ENVIRONMENT" ${ARGN})
  set(server)
  if(ARG_SCREEN)
    set(server -s "-screen 0 ${ARG_SCREEN}x24")
  endif()
  set(program $<TARGET_FILE:${target}> ${ARG_ARGS})
  if(ARG_FRAMED)
    set(program sh -c "\"$0\" && ( \"$@\" || ( echo 'failed once, run again' >&2 && \"$@\" ) )"
        $<TARGET_FILE:framing_wm> ${program})
  endif()
  add_test(NAME ${name} COMMAND xvfb-run -a ${server} ${program})
  set(environment QT_QPA_PLATFORM=xcb ${TAVORIN_TEST_CONFIG} TAVORIN_QUIET=1
                  TAVORIN_SCREENSHOTS=${CMAKE_BINARY_DIR}/screenshots ${ARG_ENVIRONMENT})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" LABELS window)
  if(ARG_COST)
    set_tests_properties(${name} PROPERTIES COST ${ARG_COST})
  endif()
endfunction()
