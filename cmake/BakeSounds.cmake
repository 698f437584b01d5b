# The target `sounds`: bakes data/sounds/**.sound and data/music/*.abc into Ogg files under baked/.
function(bake_audio folder extension baker)
    set(data ${PROJECT_SOURCE_DIR}/data)
    set(tools ${PROJECT_SOURCE_DIR}/tools/bake)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${data} ${data}/${folder}/*.${extension})
    foreach(source ${sources})
        cmake_path(REPLACE_EXTENSION source ogg OUTPUT_VARIABLE clip)
        add_custom_command(OUTPUT baked/${clip}
            COMMAND ${tools}/${baker} ${data}/${source} ${PROJECT_BINARY_DIR}/baked/${clip}
            DEPENDS ${data}/${source} ${tools}/${baker} ${tools}/audio.sh
            COMMENT "Baking ${source}" VERBATIM)
        list(APPEND BAKED_CLIPS baked/${clip})
    endforeach()
    set(BAKED_CLIPS ${BAKED_CLIPS} PARENT_SCOPE)
endfunction()

bake_audio(music abc music)
bake_audio(sounds sound sound)
add_custom_target(sounds DEPENDS ${BAKED_CLIPS})
