# The layers of the game, lowest first. A folder of src/ includes and links only
# its own layer and the layers before it; a lower layer that must call a higher
# one declares what it needs in its one hooks header (core/core_hooks.h,
# economy/economy_hooks.h, ...), and src/app installs them all. src/platform
# stands beside the order: only src/app reaches it, and it reaches only
# src/engine. cmake/check_layers.cmake checks all of this in CTest.
#
#   engine    knows nothing of the game
#   core      start-up and the frame loop, the bus, the save, the clock, the pool
#   refdata   the reference tables and the enums their cells name, the language
#   economy   every number of the game
#   services  the facade over the ad service and analytics, for features and the UI
#   features  missions, achievements, gifts and tips, the guide, shop items
#   scene     the 3D factory scene
#   actions   what the player does, for the UI buttons and the console
#   ui        the window framework and the windows
#   app       the composition root: start-up steps, hooks, the executables
set(BW_LAYERS engine core refdata economy services features scene actions ui app)
