#pragma once

// The content area of the current page: inside the margins and the page
// border. Every object must stay inside it.

double ContentRight();
double ContentBottom();

// Whether a box lies inside the content area (edges may touch).
bool ObjectFits(double left, double top, double width, double height);
