# SPDX-License-Identifier: MIT
"""Prints the windows of the running program "rozvinka" as a screen reader
finds them through AT-SPI, one line each: role, name and description,
separated by "|". Prints nothing while the program is not registered."""
import pyatspi

for application in pyatspi.Registry.getDesktop(0):
    if application is None or application.name != "rozvinka":
        continue
    for window in application:
        if window is not None:
            print(f"{window.getRoleName()}|{window.name}|{window.description}")
