#pragma once

#include <QQuickItem>

// What a player can see and reach. A name is an objectName; "dialog/close" is a "close" somewhere inside a
// "dialog", and "row#2" the third "row" in reading order.
namespace Screen {

// The active items of that name, scrolled out of view or not.
QList<QQuickItem*> Active(const QString& name);
// The one of them that is on screen, an uncovered one for choice; none otherwise.
QQuickItem* Find(const QString& name);

// The part of the canvas where the item shows; empty when it does not.
QRectF ShownRect(const QQuickItem* item);
// What would take a tap meant for the item; none when the item gets it.
QQuickItem* Cover(const QQuickItem* item);
// The item's own text, or else those of the labels inside it.
QString TextOf(QQuickItem* item);
QString Describe(const QQuickItem* item);
// One line for each named item on screen.
QString List();

}  // namespace Screen
