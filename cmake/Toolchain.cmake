set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ${BUILD_SHARED_LIBS})

# Line tables are enough for a sanitizer's report, at a fraction of the cost of full debug information.
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
# The optimiser of g++ 12 reports faults that are not there inside std::string and std::optional.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-stringop-overread")
# The game's code is mapped from its file as it runs, and the pages about each one that runs come with it: code
# that nothing calls is left out of the program, so that less of it lies among what runs.
string(APPEND CMAKE_CXX_FLAGS_RELEASE " -ffunction-sections -fdata-sections")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Wl,--gc-sections")

# A warning fails the tests, but does not keep a player with a newer compiler from the game.
add_compile_options(-Wall -Wextra $<$<BOOL:${TRELVONIC_TESTS}>:-Werror> -Wno-missing-field-initializers -Wno-restrict)

if(TRELVONIC_TESTS)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all)
  # Drawings kept from earlier frames are checked against the scene in every frame.
  add_compile_options(${sanitizers} -D_GLIBCXX_ASSERTIONS -DTRELVONIC_CHECKED)
  add_link_options(${sanitizers})
elseif(TRELVONIC_FUZZ)
  # Every library reports its coverage to the fuzzer; only the targets link the fuzzer's own driver.
  set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all)
  add_compile_options(-fsanitize=fuzzer-no-link ${sanitizers} -O1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS
                      -Wno-unknown-warning-option)
  add_link_options(${sanitizers})
endif()

# Paths below the source folder are hashed as relative ones, so that checkouts share their results.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
# A library's calls to its own functions go straight to them, instead of each being looked up by name across
# every library the first time that it runs: the test programs, which link the layers as libraries, start
# and run sooner.
if(BUILD_SHARED_LIBS)
  add_link_options(-Wl,-Bsymbolic-functions)
endif()
