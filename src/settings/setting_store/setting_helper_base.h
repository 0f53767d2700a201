// Base of the settings back ends; every operation stays abstract.
#pragma once

#include "settings/setting_store/i_setting_helper.h"

class SettingHelperBase : public ISettingHelper {};
