# Bakes every data/sprites/NAME.svg into baked/sprites/NAME.png, at twice its size in interface units.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

block()
    set(source_dir ${PROJECT_SOURCE_DIR}/data/sprites)
    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${source_dir} ${source_dir}/*.svg)
    foreach(drawing IN LISTS drawings)
        string(REGEX REPLACE "\\.svg$" ".png" picture ${PROJECT_BINARY_DIR}/baked/sprites/${drawing})
        add_custom_command(OUTPUT ${picture}
            COMMAND ${RSVG_CONVERT} --zoom 2 --output ${picture} ${source_dir}/${drawing}
            DEPENDS ${source_dir}/${drawing}
            VERBATIM)
        list(APPEND pictures ${picture})
    endforeach()
    add_custom_target(sprites DEPENDS ${pictures})
endblock()
