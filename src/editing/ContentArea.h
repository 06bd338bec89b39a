#pragma once

// The far edges of the current page's content area (inside the margins and
// the page border); objects must stay inside it (ObjectFits, PageGeometry.h).

double ContentRight();
double ContentBottom();
