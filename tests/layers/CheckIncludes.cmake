# Fails when an #include runs against the layers of the code:
#   engine knows no game and no SDL (its SDL2 backend alone uses SDL);
#   the game never includes SDL or the SDL2 backend;
#   data knows no screen, no battle, no menu; media and texts sit on data;
#   the wave tables know only data; the asset generator only itself and the
#   engine's UTF-8 decoder.
# Run: cmake -DSOURCE_DIR=<tree> -P CheckIncludes.cmake

cmake_minimum_required(VERSION 3.20)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# Layer of a path: the longest of these prefixes it starts with.
set(LAYERS
  engine/backend/sdl2 engine
  src/data src/media src/text src/battle/waves src/battle src/menus src/scenes src/app/jni src/app
  host tools/assetgen)

# What each layer may include (layers, or single files).
set(ALLOW_engine               engine)
set(ALLOW_engine/backend/sdl2  engine engine/backend/sdl2)
set(ALLOW_src/data             src/data engine)
set(ALLOW_src/media            src/media src/data engine)
# Texts read the language from the Java side's exchange record.
set(ALLOW_src/text             src/text src/media src/data engine src/app/JniRet.hpp)
set(ALLOW_src/battle/waves     src/battle/waves src/data engine)
set(_screens src/app src/app/jni src/battle src/battle/waves src/menus src/scenes src/text src/media src/data engine)
set(ALLOW_src/battle           ${_screens})
set(ALLOW_src/menus            ${_screens})
set(ALLOW_src/scenes           ${_screens})
set(ALLOW_src/app              ${_screens})
set(ALLOW_src/app/jni          ${_screens})
set(ALLOW_host                 host ${_screens} engine/backend/sdl2)
set(ALLOW_tools/assetgen       tools/assetgen engine/Utf8.hpp)
# Layers that may include SDL's headers.
set(SDL_LAYERS engine/backend/sdl2)

function(layer_of path out)
  set(best "")
  set(bestLength 0)
  foreach(layer IN LISTS LAYERS)
    string(FIND "${path}/" "${layer}/" at)
    string(LENGTH "${layer}" n)
    if(at EQUAL 0 AND n GREATER bestLength)
      set(best "${layer}")
      set(bestLength ${n})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}"
  "${SOURCE_DIR}/engine/*.cpp" "${SOURCE_DIR}/engine/*.hpp"
  "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.hpp"
  "${SOURCE_DIR}/host/*.cpp" "${SOURCE_DIR}/host/*.hpp"
  "${SOURCE_DIR}/tools/assetgen/*.cpp" "${SOURCE_DIR}/tools/assetgen/*.hpp")

set(faults 0)
set(edges 0)
foreach(file IN LISTS files)
  get_filename_component(folder "${file}" DIRECTORY)
  layer_of("${folder}" from)
  if(from STREQUAL "")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
      set(system "${CMAKE_MATCH_1}")
      if(system MATCHES "^SDL" AND NOT from IN_LIST SDL_LAYERS)
        message(SEND_ERROR "${file}: <${system}>: ${from} never includes SDL")
        math(EXPR faults "${faults} + 1")
      endif()
      continue()
    endif()
    if(NOT line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(name "${CMAKE_MATCH_1}")
    # Game headers are named from src/; the engine, host and tools from the top.
    if(name MATCHES "^(engine|host|tools)/")
      set(target "${name}")
    else()
      set(target "src/${name}")
    endif()
    get_filename_component(targetFolder "${target}" DIRECTORY)
    layer_of("${targetFolder}" to)
    math(EXPR edges "${edges} + 1")
    if(to STREQUAL "" OR to STREQUAL from)
      continue()
    endif()
    if(NOT to IN_LIST ALLOW_${from} AND NOT target IN_LIST ALLOW_${from})
      message(SEND_ERROR "${file}: \"${name}\": ${from} may not include ${to}")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) against the layers")
endif()
message(STATUS "${edges} includes of ${SOURCE_DIR} keep to the layers")
