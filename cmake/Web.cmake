# The web build (emscripten): the libraries come from scripts/web-deps, each in its own prefix on
# CMAKE_PREFIX_PATH, and stand in for the system packages the desktop build finds with pkg-config.

# Every object shares memory with the browser threads the database build and sound decoding run on,
# and the game's error paths throw and catch.
set(CORVALISSE_WEB_FLAGS -pthread -fexceptions)
add_compile_options(${CORVALISSE_WEB_FLAGS})
add_link_options(${CORVALISSE_WEB_FLAGS})

function(corvalisse_web_find_library var name)
  find_library(${var} NAMES ${name} REQUIRED NO_CMAKE_SYSTEM_PATH)
endfunction()

find_package(Threads REQUIRED)
find_package(pugixml REQUIRED CONFIG)
find_path(CORVALISSE_WEB_SQLITE_INCLUDE sqlite3.h REQUIRED)
find_path(CORVALISSE_WEB_SDL_INCLUDE SDL.h PATH_SUFFIXES SDL2 REQUIRED)
find_path(CORVALISSE_WEB_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include REQUIRED NO_CMAKE_FIND_ROOT_PATH)
corvalisse_web_find_library(CORVALISSE_WEB_SQLITE sqlite3)
corvalisse_web_find_library(CORVALISSE_WEB_SDL2 SDL2)
corvalisse_web_find_library(CORVALISSE_WEB_SDL2_IMAGE SDL2_image)
corvalisse_web_find_library(CORVALISSE_WEB_SDL2_TTF SDL2_ttf)
corvalisse_web_find_library(CORVALISSE_WEB_SDL2_MIXER SDL2_mixer)
corvalisse_web_find_library(CORVALISSE_WEB_PNG png16)
corvalisse_web_find_library(CORVALISSE_WEB_FREETYPE freetype)
corvalisse_web_find_library(CORVALISSE_WEB_ZLIB z)

# The same target names the desktop build gets from pkg-config.
add_library(PkgConfig::SQLITE3 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SQLITE3 INTERFACE ${CORVALISSE_WEB_SQLITE_INCLUDE})
target_link_libraries(PkgConfig::SQLITE3 INTERFACE ${CORVALISSE_WEB_SQLITE})

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${CORVALISSE_WEB_SDL_INCLUDE})
target_link_libraries(PkgConfig::SDL2 INTERFACE ${CORVALISSE_WEB_SDL2_IMAGE} ${CORVALISSE_WEB_SDL2_TTF}
                      ${CORVALISSE_WEB_SDL2_MIXER} ${CORVALISSE_WEB_SDL2} ${CORVALISSE_WEB_PNG}
                      ${CORVALISSE_WEB_FREETYPE} ${CORVALISSE_WEB_ZLIB})

# nlohmann-json is headers only: Debian's copy serves both builds.
add_library(corvalisse_web_json INTERFACE)
target_include_directories(corvalisse_web_json SYSTEM INTERFACE ${CORVALISSE_WEB_JSON_INCLUDE}/nlohmann/..)

# corvalisse_web_program(<target> <source>...)
# The page's program: corvalisse.js, corvalisse.wasm, corvalisse.worker.js and the preloaded asset
# package corvalisse.data, with index.html beside them, all in the build folder itself.
function(corvalisse_web_program target)
  add_executable(${target} ${ARGN})
  target_compile_options(${target} PRIVATE ${CORVALISSE_WARNINGS})
  set(web_dir ${PROJECT_SOURCE_DIR}/runtime/web)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME corvalisse SUFFIX ".js"
                        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  target_link_options(${target} PRIVATE
    "SHELL:-s ENVIRONMENT=web,worker"
    # Browser threads for the database build, sound decoding and analytics; made up front so a
    # thread starts without waiting for the page to return to the browser.
    "SHELL:-s USE_PTHREADS=1" "SHELL:-s PTHREAD_POOL_SIZE=6"
    "SHELL:-s INITIAL_MEMORY=268435456" "SHELL:-s ALLOW_MEMORY_GROWTH=1" -Wno-pthreads-mem-growth
    "SHELL:-s MIN_WEBGL_VERSION=1" "SHELL:-s MAX_WEBGL_VERSION=2"
    "SHELL:-s FORCE_FILESYSTEM=1" -lidbfs.js
    "SHELL:-s EXPORTED_RUNTIME_METHODS=['UTF8ToString','FS']"
    "SHELL:--pre-js ${web_dir}/storage.js"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web_dir}/storage.js)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${web_dir}/shell.html ${PROJECT_BINARY_DIR}/index.html)
endfunction()
