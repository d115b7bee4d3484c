#pragma once

class QImage;
class TQDraggingImageView;

/// Told when the artwork well took a picture. Never owned by the view.
class ITQDraggingImageViewDelegate
{
public:
    virtual ~ITQDraggingImageViewDelegate() = default;

    /// Called after a drop (or paste) was accepted, before the view shows the image.
    virtual void didTQDraggingImageViewAcceptDrag(TQDraggingImageView *view, const QImage &image) = 0;
};
