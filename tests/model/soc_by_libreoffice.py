# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the colours of the standard.soc in a LibreOffice profile as LibreOffice reads it: starts
# the office without a window on that profile, asks it through UNO for its colour table (the
# user's standard.soc wins over the one installed with the office) and prints each colour as
# "R G B<tab>name", one a line, in the table's order. Usage: soc_by_libreoffice.py SOFFICE PROFILE
import subprocess
import sys
import time

import uno

soffice, profile = sys.argv[1], sys.argv[2]
pipe = "tintoryPalette%d" % time.monotonic_ns()
office = subprocess.Popen([soffice, "--headless", "--invisible", "--norestore", "--nologo",
                           "-env:UserInstallation=" + uno.systemPathToFileUrl(profile),
                           "--accept=pipe,name=%s;urp;" % pipe],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
try:
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    context = None
    deadline = time.monotonic() + 60
    while context is None:
        try:
            context = resolver.resolve(
                "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
        except Exception:
            if time.monotonic() > deadline or office.poll() is not None:
                raise
            time.sleep(0.1)
    manager = context.ServiceManager
    table = manager.createInstanceWithContext("com.sun.star.drawing.ColorTable", context)
    for name in table.getElementNames():
        colour = table.getByName(name)
        print("%d %d %d\t%s" % ((colour >> 16) & 255, (colour >> 8) & 255, colour & 255, name))
    sys.stdout.flush()
    try:
        manager.createInstanceWithContext("com.sun.star.frame.Desktop", context).terminate()
    except Exception:
        pass  # the bridge closes as the office ends
    office.wait(30)
finally:
    if office.poll() is None:
        office.kill()
        office.wait()
