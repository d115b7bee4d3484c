#pragma once

#include <QCoreApplication>

/// The translation context of tonquil-cli's human-readable texts: help, usage errors,
/// progress. JSON keys and values never pass through it.
class CliText
{
    Q_DECLARE_TR_FUNCTIONS(CliText)
};
