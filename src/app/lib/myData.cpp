#include "app/lib/myData.hpp"

#include "device/jsonText.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

namespace app {
namespace {

using Json = nlohmann::json;

constexpr auto fileName = "data.json";
constexpr int largestCounter = 1'000'000'000;
constexpr int defaultTimesShowPopup = 4;

Json::json_pointer pointerTo(const std::string& key)
{
    return Json::json_pointer("/" + key);
}

Json& objectIn(Json& parent, const char* key)
{
    if (!parent[key].is_object())
        parent[key] = Json::object();
    return parent[key];
}

int counterIn(Json& parent, const char* key, int fallback)
{
    if (!parent[key].is_number() || std::abs(parent[key].get<double>()) > largestCounter)
        parent[key] = fallback;
    return parent[key];
}

void fillPromptCounters(Json& prompt)
{
    counterIn(prompt, "times", counterIn(prompt, "timesShowPopup", defaultTimesShowPopup) - 1);
}

} // namespace

MyData::MyData(device::Device& device) : device_(device), document_(std::make_unique<Json>(Json::object())) {}

MyData::~MyData() = default;

void MyData::load()
{
    read();
    fillDefaults();
    const std::string& store = device_.info.store;
    device_.log.write("store ::::: " + store);
    (*document_)["store"] = store == "none" && device_.info.isAndroid() ? "samsung" : store;
    save();
}

void MyData::save()
{
    device_.documents.write(fileName, document_->dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
}

bool MyData::isTrue(const std::string& key) const
{
    return document_->contains(pointerTo(key)) && document_->at(pointerTo(key)) == true;
}

bool MyData::isFalse(const std::string& key) const
{
    return document_->contains(pointerTo(key)) && document_->at(pointerTo(key)) == false;
}

void MyData::setFlag(const std::string& key, bool value)
{
    (*document_)[pointerTo(key)] = value;
}

int MyData::counter(const std::string& key) const
{
    return document_->at(pointerTo(key));
}

void MyData::setCounter(const std::string& key, int value)
{
    (*document_)[pointerTo(key)] = value;
}

void MyData::increment(const std::string& key)
{
    setCounter(key, std::min(counter(key) + 1, largestCounter));
}

std::string MyData::store() const
{
    return document_->at("store");
}

void MyData::read()
{
    if (!device_.documents.exists(fileName))
        return;
    if (auto stored = device::parseJsonObject(device_.documents.read(fileName).value_or("")))
        *document_ = std::move(*stored);
    else if (device_.documents.rename(fileName, "data.json.bad"))
        device_.log.write("data.json is unreadable and was kept as data.json.bad");
}

void MyData::fillDefaults()
{
    // `emplace` leaves a stored flag as it is, whatever it holds.
    Json& document = *document_;
    objectIn(document, "config").emplace("soundsEnabled", true);
    document.emplace("wonPrize", false);
    for (const char* game : {"draw", "count", "puzzle"})
        objectIn(objectIn(document, "zavu"), game).emplace("introDontShowAgain", false);
    for (const char* prize : {"Draw", "Count", "Puzzle", "FCNumbers", "FCColors", "FCAnimals", "FCFood",
                              "Facebook", "FCChristmas", "FCShapes", "FCTransports", "FCBody"})
        objectIn(document, "prizes").emplace(prize, false);
    objectIn(objectIn(document, "story"), "shake").emplace("introDontShowAgain", false);

    Json& rate = objectIn(document, "rate");
    for (const char* answer : {"rated", "later", "never"})
        rate.emplace(answer, false);
    fillPromptCounters(rate);

    Json& signUp = objectIn(document, "register");
    fillPromptCounters(signUp);
    counterIn(signUp, "timesUserDenied", 0);
    signUp.emplace("registered", false);
}

} // namespace app
