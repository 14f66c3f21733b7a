# SPDX-License-Identifier: GPL-3.0-or-later
# The layers, one folder each, in the order they are built, and the layers each may use: the
# top-level CMakeLists.txt adds them in this order, and the test "layering"
# (tests/check_layers.cmake) fails when a file includes a header of a layer it may not use. A
# layer may always use itself. What each layer holds: docs/DEVELOPING.md, "Layout".
set(zq_layers storage i18n model codec link transfer editor files service fleet workbench app cli sim)
set(zq_layer_uses_storage)
set(zq_layer_uses_i18n)
set(zq_layer_uses_model)
set(zq_layer_uses_codec model)
set(zq_layer_uses_link storage i18n model codec)
set(zq_layer_uses_transfer model codec link)
set(zq_layer_uses_editor model codec)
set(zq_layer_uses_files storage model codec editor)
set(zq_layer_uses_service storage model codec link)
set(zq_layer_uses_fleet i18n model codec link transfer editor files)
set(zq_layer_uses_workbench storage model codec link transfer editor files fleet)
set(zq_layer_uses_app storage i18n model codec link transfer editor files service fleet workbench)
set(zq_layer_uses_cli storage i18n model codec link transfer editor files service fleet workbench)
set(zq_layer_uses_sim storage model codec link)
