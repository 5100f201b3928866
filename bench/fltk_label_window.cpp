// SPDX-License-Identifier: MIT
// The lightest real toolkit as a reference: an FLTK 1.3 window of the same
// size with the same one line of text as label_window.cpp.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Window.H>

int main()
{
    Fl_Window window(995, 686, "Label");
    Fl_Box label(8, 17, 400, 16, "Rovnice popisující odvalování po kružnici");
    label.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    window.end();
    window.show();
    return Fl::run();
}
