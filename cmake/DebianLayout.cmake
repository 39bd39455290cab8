# Run by CPack on the staging folder before it packs the .deb (CPACK_PRE_BUILD_SCRIPTS).
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
if(NOT EXISTS ${root}/usr/bin/reedwater)
  file(GLOB_RECURSE found LIST_DIRECTORIES false ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/reedwater)
  list(GET found 0 exe)
  get_filename_component(bin ${exe} DIRECTORY)
  get_filename_component(root ${bin}/../.. ABSOLUTE)
endif()
if(NOT EXISTS ${root}/usr/bin/reedwater)
  message(FATAL_ERROR "Debian layout: no usr/bin/reedwater under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()

# Games go in /usr/games; the data is found at ../share/reedwater from there as from bin/.
file(MAKE_DIRECTORY ${root}/usr/games)
file(RENAME ${root}/usr/bin/reedwater ${root}/usr/games/reedwater)
file(REMOVE_RECURSE ${root}/usr/bin)

# The font comes from fonts-dejavu-core, which the package depends on.
set(font_dir ${root}/usr/share/reedwater/fonts)
get_filename_component(font_name ${CPACK_RW_FONT} NAME)
file(REMOVE ${font_dir}/${font_name} ${font_dir}/DejaVuSans-Bold.LICENSE)
# Debian's policy wants a link within /usr relative.
file(RELATIVE_PATH font_link /usr/share/reedwater/fonts ${CPACK_RW_FONT})
file(CREATE_LINK ${font_link} ${font_dir}/${font_name} SYMBOLIC)

# Debian's copyright file holds the licence, and a native package's changelog is changelog.gz.
set(doc ${root}/usr/share/doc/reedwater)
file(REMOVE ${doc}/LICENSE ${doc}/CHANGELOG.md)
file(COPY ${CPACK_RW_DEB_FILES}/copyright DESTINATION ${doc})
execute_process(COMMAND gzip -9nc ${CPACK_RW_DEB_FILES}/changelog OUTPUT_FILE ${doc}/changelog.gz RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "Debian layout: gzip failed for the changelog")
endif()
