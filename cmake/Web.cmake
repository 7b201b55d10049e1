# The web build (emscripten): the libraries come from scripts/web-deps, each in its own prefix on
# CMAKE_PREFIX_PATH, and stand in for the system packages the desktop build finds with pkg-config.

# No threads (the page then needs no cross-origin isolation: the database build and sound decoding
# run between frames, floe::TaskRunner), and the game's error paths throw and catch.
set(CORVALISSE_WEB_FLAGS -fexceptions)
add_compile_options(${CORVALISSE_WEB_FLAGS})
add_link_options(${CORVALISSE_WEB_FLAGS})

function(corvalisse_web_find_library var name)
  find_library(${var} NAMES ${name} REQUIRED NO_CMAKE_SYSTEM_PATH)
endfunction()

# What find_path and find_library found stays in the cache. When scripts/web-deps hands over other
# prefixes (a changed recipe builds its libraries into new folders) an old build folder would go on
# linking the old ones, so they are looked for again.
set(corvalisse_web_found
    CORVALISSE_WEB_SQLITE_INCLUDE CORVALISSE_WEB_SDL_INCLUDE CORVALISSE_WEB_SDL_IMAGE_INCLUDE
    CORVALISSE_WEB_SDL_TTF_INCLUDE CORVALISSE_WEB_SDL_MIXER_INCLUDE CORVALISSE_WEB_SQLITE CORVALISSE_WEB_SDL2
    CORVALISSE_WEB_SDL2_IMAGE CORVALISSE_WEB_SDL2_TTF CORVALISSE_WEB_SDL2_MIXER CORVALISSE_WEB_PNG
    CORVALISSE_WEB_FREETYPE CORVALISSE_WEB_ZLIB pugixml_DIR)
if(NOT "${CMAKE_PREFIX_PATH}" STREQUAL "${CORVALISSE_WEB_FOUND_IN}")
  foreach(var IN LISTS corvalisse_web_found)
    unset(${var} CACHE)
  endforeach()
  set(CORVALISSE_WEB_FOUND_IN "${CMAKE_PREFIX_PATH}" CACHE INTERNAL "the prefixes the web libraries were found in")
endif()

find_package(Threads REQUIRED)
find_package(pugixml REQUIRED CONFIG)
find_path(CORVALISSE_WEB_SQLITE_INCLUDE sqlite3.h REQUIRED)
find_path(CORVALISSE_WEB_SDL_INCLUDE SDL.h PATH_SUFFIXES SDL2 REQUIRED)
find_path(CORVALISSE_WEB_SDL_IMAGE_INCLUDE SDL_image.h PATH_SUFFIXES SDL2 REQUIRED)
find_path(CORVALISSE_WEB_SDL_TTF_INCLUDE SDL_ttf.h PATH_SUFFIXES SDL2 REQUIRED)
find_path(CORVALISSE_WEB_SDL_MIXER_INCLUDE SDL_mixer.h PATH_SUFFIXES SDL2 REQUIRED)
corvalisse_web_find_library(CORVALISSE_WEB_SQLITE sqlite3)
corvalisse_web_find_library(CORVALISSE_WEB_SDL2 SDL2)
corvalisse_web_find_library(CORVALISSE_WEB_SDL2_IMAGE SDL2_image)
corvalisse_web_find_library(CORVALISSE_WEB_SDL2_TTF SDL2_ttf)
corvalisse_web_find_library(CORVALISSE_WEB_SDL2_MIXER SDL2_mixer)
corvalisse_web_find_library(CORVALISSE_WEB_PNG png16)
corvalisse_web_find_library(CORVALISSE_WEB_FREETYPE freetype)
corvalisse_web_find_library(CORVALISSE_WEB_ZLIB z)

# The same target names the desktop build gets from pkg-config.
# Plain (not system) include folders: emcc puts its own SDL 1 headers on the system search path,
# and SDL 2's must come first.
add_library(corvalisse_web_sqlite3 INTERFACE)
target_include_directories(corvalisse_web_sqlite3 INTERFACE ${CORVALISSE_WEB_SQLITE_INCLUDE})
target_link_libraries(corvalisse_web_sqlite3 INTERFACE ${CORVALISSE_WEB_SQLITE})
add_library(PkgConfig::SQLITE3 ALIAS corvalisse_web_sqlite3)

add_library(corvalisse_web_sdl2 INTERFACE)
add_library(PkgConfig::SDL2 ALIAS corvalisse_web_sdl2)
target_include_directories(corvalisse_web_sdl2 INTERFACE ${CORVALISSE_WEB_SDL_INCLUDE} ${CORVALISSE_WEB_SDL_IMAGE_INCLUDE}
                           ${CORVALISSE_WEB_SDL_TTF_INCLUDE} ${CORVALISSE_WEB_SDL_MIXER_INCLUDE})
target_link_libraries(corvalisse_web_sdl2 INTERFACE ${CORVALISSE_WEB_SDL2_IMAGE} ${CORVALISSE_WEB_SDL2_TTF}
                      ${CORVALISSE_WEB_SDL2_MIXER} ${CORVALISSE_WEB_SDL2} ${CORVALISSE_WEB_PNG}
                      ${CORVALISSE_WEB_FREETYPE} ${CORVALISSE_WEB_ZLIB})

# nlohmann-json is headers only: Debian's copy serves both builds. The system include folder itself
# must stay out of a WebAssembly build, so a folder holding just that library stands in for it.
if(NOT EXISTS /usr/include/nlohmann/json.hpp)
  message(FATAL_ERROR "nlohmann/json.hpp is missing: install nlohmann-json3-dev")
endif()
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/web-include)
file(CREATE_LINK /usr/include/nlohmann ${PROJECT_BINARY_DIR}/web-include/nlohmann SYMBOLIC)
include_directories(SYSTEM ${PROJECT_BINARY_DIR}/web-include)

find_program(CORVALISSE_NODE NAMES nodejs node REQUIRED)

# corvalisse_web_program(<target> PAGE <page.json> <source>...)
# The page's program: corvalisse.js, corvalisse.wasm and the preloaded asset package
# corvalisse.data, in the build folder, and the page to put on a host in its folder site/: those
# three under hashed names (runtime/web/publish.mjs) with index.html, the offline worker sw.js, the
# manifests, the icons, favicon.ico and the privacy page. <page.json> holds the application's names
# for the page (runtime/web/publish.mjs).
function(corvalisse_web_program target)
  cmake_parse_arguments(PARSE_ARGV 1 web "" "PAGE" "")
  if(NOT web_PAGE)
    message(FATAL_ERROR "corvalisse_web_program(${target}): PAGE names no file")
  endif()
  add_executable(${target} ${web_UNPARSED_ARGUMENTS})
  target_compile_options(${target} PRIVATE ${CORVALISSE_WARNINGS})
  set(web_dir ${PROJECT_SOURCE_DIR}/runtime/web)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME corvalisse SUFFIX ".js"
                        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  # The package carries each asset's content once; the other names are links the page makes before
  # the program starts (package_assets.mjs). Laid out again whenever an asset changes.
  set(package_dir ${PROJECT_BINARY_DIR}/package/assets)
  set(asset_links ${PROJECT_BINARY_DIR}/package/asset_links.js)
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
  add_custom_command(OUTPUT ${asset_links}
    COMMAND ${CORVALISSE_NODE} ${web_dir}/package_assets.mjs ${PROJECT_SOURCE_DIR}/assets ${package_dir} ${asset_links}
    DEPENDS ${asset_files} ${web_dir}/package_assets.mjs VERBATIM)
  add_custom_target(${target}_package DEPENDS ${asset_links})
  add_dependencies(${target} ${target}_package)
  target_link_options(${target} PRIVATE
    "SHELL:-s ENVIRONMENT=web"
    "SHELL:-s INITIAL_MEMORY=268435456" "SHELL:-s ALLOW_MEMORY_GROWTH=1"
    "SHELL:-s MIN_WEBGL_VERSION=1" "SHELL:-s MAX_WEBGL_VERSION=2"
    "SHELL:-s FORCE_FILESYSTEM=1" -lidbfs.js
    "SHELL:-s EXPORTED_RUNTIME_METHODS=['UTF8ToString','FS','ccall']"
    # SDL's browser code calls these helpers of emscripten's, which a port build would pull in. Read
    # from a file: their names begin with "$", which make and the shell would each take for theirs.
    "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_dir}/sdl-js-helpers.json"
    "SHELL:--pre-js ${web_dir}/storage.js" "SHELL:--pre-js ${web_dir}/sound_unlock.js"
    "SHELL:--pre-js ${asset_links}" "SHELL:--preload-file ${package_dir}@/assets")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web_dir}/storage.js ${web_dir}/sound_unlock.js
                                                              ${web_dir}/sdl-js-helpers.json ${asset_links})
  # The page's folder, laid out again after every build (a moment's work), so it is whole even when
  # the program was not linked anew: beside the package, the pages a new tab opens (the privacy
  # policy), then what publish.mjs makes.
  add_custom_target(${target}_site ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets/privacy ${PROJECT_BINARY_DIR}/site/assets/privacy
    COMMAND ${CORVALISSE_NODE} ${web_dir}/publish.mjs ${PROJECT_BINARY_DIR} ${PROJECT_BINARY_DIR}/site ${web_dir}
            ${PROJECT_SOURCE_DIR}/packaging/icons ${web_PAGE}
    DEPENDS ${target} ${web_PAGE} VERBATIM)
endfunction()
