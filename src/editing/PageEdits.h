#pragma once

class TAlbumObject;

// Every object must stay inside the content area (edges included).
bool ObjectFits(double left, double top, double width, double height);
bool OuterBoxFits(const TAlbumObject& object);
// Moves the object by the least amount that brings its outer box inside the
// content area, along each axis where it is small enough to fit at all (a
// line's thickness or a border band drawn out to the content edge).
void MoveInsideContent(TAlbumObject& object);

// Gives a text object the box of its text in its own font: 1.1 times the
// measured width and height.
void FitTextObjectBox(TAlbumObject& object);
