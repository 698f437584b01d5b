# Bakes every data/sprites/NAME.svg into baked/sprites/NAME.png, at twice its size in interface units. A large
# drawing also gets NAME.small.png at its plain size, which is four times quicker to read.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

function(bake_sprite drawing zoom ending)
    string(REGEX REPLACE "\\.svg$" ${ending} picture ${PROJECT_BINARY_DIR}/baked/sprites/${drawing})
    add_custom_command(OUTPUT ${picture}
        COMMAND ${RSVG_CONVERT} --zoom ${zoom} --output ${picture} ${source_dir}/${drawing}
        DEPENDS ${source_dir}/${drawing}
        VERBATIM)
    set(pictures ${pictures} ${picture} PARENT_SCOPE)
endfunction()

block()
    set(large_area 150000)
    set(source_dir ${PROJECT_SOURCE_DIR}/data/sprites)
    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${source_dir} ${source_dir}/*.svg)
    foreach(drawing IN LISTS drawings)
        bake_sprite(${drawing} 2 .png)
        file(STRINGS ${source_dir}/${drawing} root REGEX "<svg " LIMIT_COUNT 1)
        if(root MATCHES " width=\"([0-9]+)\" height=\"([0-9]+)\"")
            math(EXPR area "${CMAKE_MATCH_1} * ${CMAKE_MATCH_2}")
            if(area GREATER large_area)
                bake_sprite(${drawing} 1 .small.png)
            endif()
        endif()
    endforeach()
    add_custom_target(sprites DEPENDS ${pictures})
endblock()
