#pragma once

// The edges of the current page's content area (inside the margins and the
// page border); objects must stay inside it (ObjectFits, PageEdits.h). The
// far edges are sums of page measures, so every edge is compared after
// rounding to hundredths of a millimetre, as positions are kept.

double ContentRight();
double ContentBottom();
// Whether the page point (x, y) mm lies inside the content area, edges
// included.
bool InContentArea(double x, double y);
