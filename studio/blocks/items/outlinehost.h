#pragma once

// An item that paints an outline itself instead of holding it as a child item:
// the outline's repaints and bound changes go to it.
class OutlineHost
{
public:
    // The outline's bounds, which are the host's, are about to change.
    virtual void outlineGeometryChanging() = 0;
    virtual void outlineNeedsRepaint() = 0;

protected:
    ~OutlineHost() = default;
};
