#pragma once

/// Registers the accessible roles of the painted views (status bar, static texts,
/// panes), which a plain widget would report as a client area. Safe to call often.
void installViewAccessibility();
