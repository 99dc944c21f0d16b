#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads a recently-used list with GLib's own reader (libglib-2.0, as the file managers and GTK's
# open dialogs read it) and prints what it holds as JSON: for each address its MIME type and each
# program's command line and count. With --add URI APP MIME it adds an entry as a GTK program does.
import ctypes
import json
import sys

glib = ctypes.CDLL("libglib-2.0.so.0")
glib.g_bookmark_file_new.restype = ctypes.c_void_p
glib.g_bookmark_file_load_from_file.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_void_p]
glib.g_bookmark_file_to_file.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_void_p]
glib.g_bookmark_file_set_mime_type.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_char_p]
glib.g_bookmark_file_add_application.argtypes = [ctypes.c_void_p, ctypes.c_char_p,
                                                 ctypes.c_char_p, ctypes.c_char_p]
glib.g_bookmark_file_get_uris.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
glib.g_bookmark_file_get_uris.restype = ctypes.POINTER(ctypes.c_char_p)
glib.g_bookmark_file_get_applications.argtypes = [ctypes.c_void_p, ctypes.c_char_p,
                                                  ctypes.c_void_p, ctypes.c_void_p]
glib.g_bookmark_file_get_applications.restype = ctypes.POINTER(ctypes.c_char_p)
glib.g_bookmark_file_get_mime_type.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_void_p]
glib.g_bookmark_file_get_mime_type.restype = ctypes.c_char_p
glib.g_bookmark_file_get_app_info.argtypes = [
    ctypes.c_void_p, ctypes.c_char_p, ctypes.c_char_p, ctypes.POINTER(ctypes.c_char_p),
    ctypes.POINTER(ctypes.c_uint), ctypes.c_void_p, ctypes.c_void_p]


def strings(array):
    result = []
    i = 0
    while array and array[i] is not None:
        result.append(array[i].decode())
        i += 1
    return result


path = sys.argv[1].encode()
bookmarks = glib.g_bookmark_file_new()
if len(sys.argv) > 2 and sys.argv[2] == "--add":
    glib.g_bookmark_file_load_from_file(bookmarks, path, None)
    uri, app, mime = (argument.encode() for argument in sys.argv[3:6])
    glib.g_bookmark_file_set_mime_type(bookmarks, uri, mime)
    glib.g_bookmark_file_add_application(bookmarks, uri, app, app.lower() + b" %u")
    sys.exit(0 if glib.g_bookmark_file_to_file(bookmarks, path, None) else 1)

if not glib.g_bookmark_file_load_from_file(bookmarks, path, None):
    print("GLib could not read the list", file=sys.stderr)
    sys.exit(1)
entries = {}
for uri in strings(glib.g_bookmark_file_get_uris(bookmarks, None)):
    key = uri.encode()
    apps = {}
    for app in strings(glib.g_bookmark_file_get_applications(bookmarks, key, None, None)):
        exec_line = ctypes.c_char_p()
        count = ctypes.c_uint()
        glib.g_bookmark_file_get_app_info(bookmarks, key, app.encode(), ctypes.byref(exec_line),
                                          ctypes.byref(count), None, None)
        apps[app] = [exec_line.value.decode(), count.value]
    mime = glib.g_bookmark_file_get_mime_type(bookmarks, key, None)
    entries[uri] = {"mime": mime.decode() if mime else "", "apps": apps}
print(json.dumps(entries, sort_keys=True))
