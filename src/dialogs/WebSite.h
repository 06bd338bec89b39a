#pragma once

// The maker's web site.
extern const char* const WebAddress;

// Starts the user's browser on the web site; says so when there is no
// browser or it cannot be started. The program does not wait for it.
void VisitWebSite();
