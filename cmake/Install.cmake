# `cmake --install build --prefix P`: the game as a desktop application under P. The
# binary finds its content at ../share/rollingball/content from its own folder
# (platform/core/paths.cpp), so P/bin/rollingball runs from anywhere; the desktop entry
# and its icon (drawn by spritegen) let the desktop start it.
install(TARGETS rollingball RUNTIME DESTINATION bin)
install(DIRECTORY ${RB_CONTENT_OUT}/ DESTINATION share/rollingball/content)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/rollingball.desktop DESTINATION share/applications)
install(FILES ${RB_CONTENT_OUT}/Resources/UGUI/UI_Images/AppIcon.png
        DESTINATION share/icons/hicolor/256x256/apps RENAME rollingball.png)
