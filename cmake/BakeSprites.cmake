# Bakes every data/sprites/NAME.svg into baked/sprites/NAME.png, at twice its size in interface units, and into
# NAME.small.png at its plain size and NAME.tiny.png at half of it, which are four and sixteen times quicker to read.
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
    set(source_dir ${PROJECT_SOURCE_DIR}/data/sprites)
    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${source_dir} ${source_dir}/*.svg)
    foreach(drawing IN LISTS drawings)
        bake_sprite(${drawing} 2 .png)
        bake_sprite(${drawing} 1 .small.png)
        bake_sprite(${drawing} 0.5 .tiny.png)
    endforeach()
    add_custom_target(sprites DEPENDS ${pictures})
endblock()
