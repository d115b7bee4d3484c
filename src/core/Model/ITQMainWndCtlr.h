#pragma once

/// What the catalogue needs of a main window controller.
class ITQMainWndCtlr
{
public:
    virtual ~ITQMainWndCtlr() = default;
    virtual bool isKeyWindow() const = 0;
};
