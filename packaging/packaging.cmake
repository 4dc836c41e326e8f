# `cmake --install`, and the .deb and .tar.gz that `cpack` makes. The game looks for its data in
# ../share/mossbay beside its own folder, so the installed tree can be moved as a whole.

install(TARGETS mossbay DESTINATION bin)
install(DIRECTORY ${data_dir}/fonts ${data_dir}/rooms ${data_dir}/sounds ${data_dir}/sprites DESTINATION share/mossbay)
install(FILES ${data_dir}/sounds.tsv ${data_dir}/sprites.tsv DESTINATION share/mossbay)
install(FILES ${data_dir}/sprites/spr_icon.png DESTINATION share/icons/hicolor/128x128/apps RENAME mossbay.png)
install(FILES packaging/mossbay.desktop DESTINATION share/applications)
install(FILES README.md packaging/FONT-NOTICE DESTINATION share/doc/mossbay)
install(FILES assets/sounds/NOTICE DESTINATION share/doc/mossbay RENAME SOUND-FONT-NOTICE)

set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGE_CONTACT "The Mossbay developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-scrolling horror story game in Chinese")
set(CPACK_PACKAGE_DESCRIPTION "Twenty acts with a masked killer, a detective and a father, on a worn videotape.\nIt shows bloody violence and is meant for adults.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
