#pragma once

#include <string>

#include <json/value.h>

#include "ccbwriter/CCBWriter.h"

// The JSON forms of property values, encoded as the scene-file reader reads them. Each returns false
// with the reason when the value does not fit the type.

// A property value of the type (a property-type number).
bool encodePropertyValue(int type, const Json::Value& value, ccbwriter::Value& out, std::string& error);
// A keyframe value of an animated property of the type; only the animatable types have one.
bool encodeKeyframeValue(int type, const Json::Value& value, ccbwriter::Value& out, std::string& error);
// The easing number of an easing name ("linear", "easeIn" ...); -1 for an unknown name.
int easingByName(const std::string& name);
