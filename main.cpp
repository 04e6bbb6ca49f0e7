/*
 * Hands all control to root; main does no other work.
 */
#include "shell/startup.h"

int main() { root(); }
