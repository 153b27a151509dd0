# Main menu files added with the menu's timeout, colours and notices.
list(APPEND TF_MODEL_SOURCES
  src/app/timeout.cpp
)
list(APPEND TF_WINDOW_SOURCES
  src/app/menu_look.cpp
  src/app/window_parts.cpp
)
