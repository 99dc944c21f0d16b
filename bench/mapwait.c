/* SPDX-License-Identifier: GPL-3.0-or-later */
/* Starts a program and prints how long it took, from exec to its first window of a real size
 * being mapped on the X display, in milliseconds, then the program's pid. The program keeps
 * running.
 *
 *   mapwait PROGRAM [ARGUMENTS...]
 */
#include <X11/Xlib.h>

#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: mapwait PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    /* A display that has just been started may take a moment to accept connections. */
    Display* display = NULL;
    for (int attempt = 0; attempt < 40 && display == NULL; ++attempt) {
        display = XOpenDisplay(NULL);
        if (display == NULL) {
            usleep(50 * 1000);
        }
    }
    if (display == NULL) {
        fprintf(stderr, "mapwait: no display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = now_ms();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify) {
            continue;
        }
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, event.xmap.window, &attributes) &&
            attributes.width > 50 && attributes.height > 50) {
            break;
        }
    }
    printf("%.1f %d\n", now_ms() - start, (int)child);
    XCloseDisplay(display);
    return 0;
}
