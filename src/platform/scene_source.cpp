/*
 * Reads scene files and expands them into a plain tree of tags, with templates, repeated lists,
 * included files, conditions and variables all worked out. expand chooses by the tag's name and
 * recurses through expandChildren, which gathers the results in a list passed along. The variables
 * form a stack: expandChildren pushes a scope and takes it off again, and what is expanded in
 * between sees the outer scopes too. Templates are registered on the way, so one must come before
 * its first use.
 */
#include "platform/scene_source.h"

#include <iterator>

#include "platform/asset_error.h"

namespace perigee {
namespace {

/// The words of a list, with a run such as "01..15" written out.
std::vector<std::string> listItems(const SceneTag& tag, std::string_view list) {
  std::vector<std::string> items;
  for (const std::string_view word : split(list)) {
    const auto dots = word.find("..");
    if (dots == std::string_view::npos) {
      items.emplace_back(word);
      continue;
    }
    const auto last = static_cast<int>(tag.parseNumber(word.substr(dots + 2)));
    for (auto number = static_cast<int>(tag.parseNumber(word.substr(0, dots))); number <= last; ++number) {
      const std::string digits = std::to_string(number);
      // Padded to the width of the first number: "08..10" gives 08, 09, 10. When the digits
      // outgrow that width, as in "8..10", min keeps the unsigned subtraction from wrapping.
      items.push_back(std::string(dots - std::min(dots, digits.size()), '0') + digits);
    }
  }
  return items;
}

void insert(std::vector<SceneTag>& tags, std::vector<SceneTag>::iterator at, std::vector<SceneTag>& content) {
  tags.insert(at, std::make_move_iterator(content.begin()), std::make_move_iterator(content.end()));
}

bool fillSlot(SceneTag& tag, std::vector<SceneTag>& content) {
  const auto slot = std::ranges::find(tag.children, "slot", &SceneTag::name);
  if (slot == tag.children.end()) {
    // Direct children are tried before deeper ones, and the search stops at the first slot filled,
    // because the content is moved out and cannot serve twice.
    return std::ranges::any_of(tag.children, [&content](SceneTag& child) { return fillSlot(child, content); });
  }
  insert(tag.children, tag.children.erase(slot), content);
  return true;
}

bool dropped(SceneTag& tag) {
  const bool drop = (tag.find("if") != nullptr && tag.text("if") != "true") || tag.text("unless") == "true";
  // Both attributes are taken off, or a repeat would read them as lists and the scene reader would
  // refuse them on an object.
  std::erase_if(tag.attributes, [](const auto& entry) { return entry.name == "if" || entry.name == "unless"; });
  return drop;
}

}  // namespace

std::vector<SceneTag> SceneSource::read(std::string_view file) {
  Tags tags;
  const XmlFile& source = open(file);
  expandChildren(source, source.root(), {}, tags);
  return tags;
}

const XmlFile& SceneSource::open(std::string_view file) {
  auto& source = files_[std::string(file)];
  // The pointer keeps steady the address that tags and templates hold, and a file opened again
  // gives the same nodes, on which define relies.
  if (!source) source = std::make_unique<XmlFile>(folder_ / file);
  return *source;
}

SceneTag SceneSource::head(const XmlFile& file, pugi::xml_node node) const {
  SceneTag tag{.name = node.name(), .file = &file, .node = node};
  for (const pugi::xml_attribute attribute : node.attributes()) {
    tag.attributes.push_back({attribute.name(), substitute(attribute.value(), tag)});
  }
  return tag;
}

std::string SceneSource::substitute(std::string_view text, const SceneTag& tag) const {
  std::string result;
  for (auto start = text.find("${"); start != std::string_view::npos; start = text.find("${")) {
    const auto end = text.find('}', start);
    if (end == std::string_view::npos) tag.fail("a variable lacks its closing brace");
    const std::string_view name = text.substr(start + 2, end - start - 2);
    // Searched from the back, so the innermost scope wins over an outer variable of the same name.
    const auto variable = std::ranges::find(variables_.rbegin(), variables_.rend(), name, &SceneTag::Attribute::name);
    if (variable == variables_.rend()) tag.fail("unknown variable " + std::string(name));
    result.append(text.substr(0, start)).append(variable->value);
    text.remove_prefix(end + 1);
  }
  return result.append(text);
}

void SceneSource::expandChildren(const XmlFile& file, pugi::xml_node parent, const Variables& more, Tags& out) {
  variables_.insert(variables_.end(), more.begin(), more.end());
  for (const pugi::xml_node child : parent.children()) expand(file, child, out);
  variables_.resize(variables_.size() - more.size());
}

void SceneSource::expand(const XmlFile& file, pugi::xml_node node, Tags& out) {
  // This comes before head, as a template's variables get their values only at each use.
  if (node.name() == std::string_view("template")) return define(file, node);
  SceneTag tag = head(file, node);
  if (dropped(tag)) return;
  if (tag.name == "use") return use(tag, out);
  if (tag.name == "each") return repeat(tag, out);
  if (tag.name == "include") {
    const XmlFile& included = open(tag.text("file"));
    return expandChildren(included, included.root(), tag.attributes, out);
  }
  expandChildren(file, node, {}, tag.children);
  out.push_back(std::move(tag));
}

void SceneSource::define(const XmlFile& file, pugi::xml_node node) {
  const std::string name = node.attribute("name").value();
  // A file that is included twice brings the very same template twice.
  if (templates_.try_emplace(name, Template{&file, node}).first->second.node != node) {
    throw AssetError(file.locate(node) + ": the template " + name + " is defined twice");
  }
}

void SceneSource::use(const SceneTag& tag, Tags& out) {
  const auto found = templates_.find(tag.text("template"));
  if (found == templates_.end()) tag.fail("unknown template " + std::string(tag.text("template")));
  const auto [file, node] = found->second;

  SceneTag parameters = head(*file, node);
  // The template's own name is no parameter, so a name given in the use passes on to the object.
  std::erase_if(parameters.attributes, [](const auto& entry) { return entry.name == "name"; });
  // The template's attributes are defaults: with n="1" there and n="2" on the use, the body sees
  // 2.
  for (auto& [name, value] : parameters.attributes) {
    if (const std::string* given = tag.find(name)) value = *given;
  }
  Tags body;
  expandChildren(*file, node, parameters.attributes, body);
  if (body.size() != 1) parameters.fail("a template holds one object");

  SceneTag& instance = body.front();
  // Mistakes found in the object itself are then reported at the use, not in the template.
  instance.file = tag.file;
  instance.node = tag.node;
  for (const auto& [name, value] : tag.attributes) {
    if (name != "template" && parameters.find(name) == nullptr) instance.set(name, value);
  }
  Tags content;
  // Expanded after the parameters are off the stack, so the content sees the variables of its own
  // surroundings and not the template's.
  expandChildren(*tag.file, tag.node, {}, content);
  if (!fillSlot(instance, content)) insert(instance.children, instance.children.end(), content);
  out.push_back(std::move(instance));
}

void SceneSource::repeat(const SceneTag& tag, Tags& out) {
  std::vector<Variables> rounds;
  for (const auto& [name, list] : tag.attributes) {
    const std::vector<std::string> items = listItems(tag, list);
    // The lists run side by side: n="01..03" with x="10 20 30" gives three rounds, the first with
    // 01 and 10.
    if (!rounds.empty() && items.size() != rounds.size()) tag.fail("the lists differ in length");
    rounds.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) rounds[i].push_back({name, items[i]});
  }
  for (const Variables& round : rounds) expandChildren(*tag.file, tag.node, round, out);
}

}  // namespace perigee
