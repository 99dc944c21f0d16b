/* A script of the saved page; it does nothing. */
