# The program looks for share/corvane beside its own bin/, so an installation may be moved as a whole.
install(TARGETS corvane RUNTIME DESTINATION bin)
install(DIRECTORY content scene DESTINATION share/corvane)
install(FILES cmake/corvane.desktop DESTINATION share/applications)
install(FILES content/pictures/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME corvane.svg)
