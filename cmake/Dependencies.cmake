# Every third-party library the build uses, found once here.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Bullet REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark QUIET)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
# Ogg Vorbis lengths without a sound device, by the decoder the mixer plays them with.
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# Dear ImGui (Debian's build links stb apart: its pkg-config file names it).
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)

# Standalone Asio: headers only.
find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)
add_library(rb_asio INTERFACE)
target_include_directories(rb_asio SYSTEM INTERFACE ${ASIO_INCLUDE_DIR})
target_compile_definitions(rb_asio INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED)

add_library(rb_bullet INTERFACE)
target_include_directories(rb_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(rb_bullet INTERFACE ${BULLET_LIBRARIES})

# libSDL2 is loaded by the runtime itself at its first SDL call (see
# src/platform/core/sdl_library.h), so what is linked is its headers and its ABI name,
# the same for every SDL 2.x.
add_library(rb_sdl2_api INTERFACE)
target_include_directories(rb_sdl2_api SYSTEM INTERFACE ${SDL2_INCLUDE_DIRS})
target_compile_options(rb_sdl2_api INTERFACE ${SDL2_CFLAGS_OTHER})
target_compile_definitions(rb_sdl2_api INTERFACE RB_SDL2_SONAME="libSDL2-2.0.so.0")

# SDL2_mixer is loaded by the audio module itself when a sound device opens (see
# src/platform/audio/mixer_library.h), so what is linked is its headers and its name.
# The name is the library's ABI name, the same for every SDL2_mixer 2.x.
add_library(rb_sdl2_mixer_api INTERFACE)
target_include_directories(rb_sdl2_mixer_api SYSTEM INTERFACE ${SDL2_MIXER_INCLUDE_DIRS})
target_compile_definitions(rb_sdl2_mixer_api INTERFACE RB_SDL2_MIXER_SONAME="libSDL2_mixer-2.0.so.0")

# The same for libcurl (src/platform/web/curl_library.h), loaded with the first web
# request, and SDL2_ttf (src/platform/render/glyph_atlas.cpp), loaded with the first font.
add_library(rb_curl_api INTERFACE)
target_include_directories(rb_curl_api SYSTEM INTERFACE ${CURL_INCLUDE_DIRS})
target_compile_definitions(rb_curl_api INTERFACE RB_CURL_SONAME="libcurl.so.4")
add_library(rb_sdl2_ttf_api INTERFACE)
target_include_directories(rb_sdl2_ttf_api SYSTEM INTERFACE ${SDL2_TTF_INCLUDE_DIRS})
target_compile_definitions(rb_sdl2_ttf_api INTERFACE RB_SDL2_TTF_SONAME="libSDL2_ttf-2.0.so.0")

add_library(rb_stb INTERFACE)
target_include_directories(rb_stb SYSTEM INTERFACE /usr/include/stb)
