# Shared build helpers.
set(REKONTUR_THIRD_PARTY
    Qt6::Core Qt6::Gui Qt6::Widgets
    pugixml::pugixml SQLite::SQLite3 OpenSSL::Crypto CURL::libcurl XercesC::XercesC
    PkgConfig::LIBZIP PkgConfig::SHAPELIB)
set_property(GLOBAL PROPERTY REKONTUR_FOLDER_LIBS "")

# rekontur_folder_library(name folder): an object library of every .cpp in
# src/<folder> (not recursive). Adding a source file needs no CMake edit.
function(rekontur_folder_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp
       ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
  if(NOT sources)
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${REKONTUR_THIRD_PARTY})
  target_compile_definitions(${name} PUBLIC REKONTUR_VERSION="${PROJECT_VERSION}")
  set_property(GLOBAL APPEND PROPERTY REKONTUR_FOLDER_LIBS ${name})
endfunction()

# rekontur_test_folder(folder): one test program per tests/<folder>, made of
# every *_test.cpp in it; each GoogleTest case becomes one CTest test.
function(rekontur_test_folder folder)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name "tests_${folder}")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE rekontur_test_support)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tests
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;REKONTUR_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data"
               TIMEOUT 120)
endfunction()
