#pragma once

class QQmlEngine;

/// Prepares an engine for the client's views: the import path of the built-in modules, the embedded font, the
/// controls' style, and new texts whenever the platform's bundles change.
void setUpEngine(QQmlEngine &engine);
