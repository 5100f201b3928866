# Where the main window's controls stand in its client area at 96 dpi, as
# left, top, width and height (those in the group box moved by its corner,
# 16, 160), and its outer size: the design layout that both shells build
# the window from (src/shell/window_layout.h), for the test scripts, which
# source it through window.sh. harness_layout_test checks that the two
# agree.
layout_d_field=(104 256 49 28)
layout_r_field=(168 256 49 28)
layout_new_input_button=(24 304 129 25)
layout_ok_button=(296 304 75 25)
layout_quit_button=(304 368 97 33)
layout_image_area=(416 40 561 577)
layout_outer_size=(995 686)
