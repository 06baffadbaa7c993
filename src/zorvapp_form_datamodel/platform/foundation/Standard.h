#pragma once

// The headers that a program includes include this first, and before C++20 leave out everything else: so a program
// built under an earlier standard is told once, plainly, what it needs, rather than given a cascade of errors about
// the constructs of the headers.
#if __cplusplus < 202002L
#error "zorvapp_form_datamodel needs C++20 or later: compile with -std=c++20 or a later standard."
#endif
