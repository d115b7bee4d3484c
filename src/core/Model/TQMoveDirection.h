#pragma once

/// Where a keyboard move takes the selection: the next row or tab, or the previous one.
enum class TQMoveDirection {
    Next,
    Previous,
};
