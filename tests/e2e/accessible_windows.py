# SPDX-License-Identifier: MIT
"""Prints the windows of the running program "rozvinka" as a screen reader
finds them through AT-SPI, one line each: role, name, description and the
texts of the labels in it (joined by "/"), separated by "|". Prints nothing
while the program is not registered."""
import pyatspi


def label_texts(window):
    """The names of the labels among the window's children."""
    return [child.name for child in window
            if child is not None and child.getRole() == pyatspi.ROLE_LABEL]


for application in pyatspi.Registry.getDesktop(0):
    if application is None or application.name != "rozvinka":
        continue
    for window in application:
        if window is not None:
            texts = "/".join(label_texts(window))
            print(f"{window.getRoleName()}|{window.name}|{window.description}|{texts}")
