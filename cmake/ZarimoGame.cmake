# The game itself: one library per folder of the game's layout, talking only to the engine.
zarimo_module(zarimo_shell   ${CMAKE_SOURCE_DIR}/shell   zarimo_engine)
zarimo_module(zarimo_effects ${CMAKE_SOURCE_DIR}/effects zarimo_shell)
zarimo_module(zarimo_menus   ${CMAKE_SOURCE_DIR}/menus   zarimo_effects)
# The girl: her look built from the game state and her face behaviour, shared by the
# activities that show her. Activities sit side by side on it: none links another.
zarimo_module(zarimo_girl    ${CMAKE_SOURCE_DIR}/girl    zarimo_effects)
zarimo_module(zarimo_spa     ${CMAKE_SOURCE_DIR}/spa     zarimo_girl zarimo_menus)
zarimo_module(zarimo_hair    ${CMAKE_SOURCE_DIR}/hair    zarimo_girl zarimo_menus)
zarimo_module(zarimo_makeup  ${CMAKE_SOURCE_DIR}/makeup  zarimo_girl zarimo_menus)
zarimo_module(zarimo_dressup ${CMAKE_SOURCE_DIR}/dressup zarimo_girl zarimo_menus)
zarimo_module(zarimo_photo   ${CMAKE_SOURCE_DIR}/photo   zarimo_girl zarimo_menus)
add_library(zarimo_game INTERFACE)
target_link_libraries(zarimo_game INTERFACE
  zarimo_spa zarimo_hair zarimo_makeup zarimo_dressup zarimo_photo zarimo_girl zarimo_menus
  zarimo_effects zarimo_shell)
# The entry points hosts call (launch, background, foreground); it registers every
# screen's scene builder, so it sits above all game libraries.
zarimo_module(zarimo_app     ${CMAKE_SOURCE_DIR}/app     zarimo_game)
