/*
 * Holds the global settings, built from DefaultSettings at start and on reset.
 */
#include "config/Settings.h"

#include "config/SettingsFile.h"

str_ini Settings = DefaultSettings();

void ResetSettings() {
    Settings = DefaultSettings();
}
