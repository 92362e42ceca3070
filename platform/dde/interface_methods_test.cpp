/*
 * Checks declaredMethods against the two contract files and a crafted document, that broken XML
 * throws, and that methodsFromXml orders runs by the file and rejects any mismatch between file
 * and code.
 */
#include "platform/dde/interface_methods.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/dde/interface_xml.h"

namespace nerq::dde {

// Prints a DeclaredMethod as name(signature) in gtest failure output.
void PrintTo(const DeclaredMethod& m, std::ostream* out) {
    *out << m.name.toStdString() << '(' << m.inSignature.toStdString() << ')';
}

namespace {

TEST(DeclaredMethods, TheContractFilesGiveTheServedMethods) {
    EXPECT_EQ(declaredMethods(conversationInterfaceXml()),
              (std::vector<DeclaredMethod>{
                  {"Execute", "ay"}, {"Poke", "say"}, {"Request", "s"}, {"Disconnect", ""}}));
    EXPECT_EQ(declaredMethods(windowInterfaceXml()),
              (std::vector<DeclaredMethod>{{"Post", "sxx"}}));
}

TEST(DeclaredMethods, ReadsOnlyTheInArgumentsOfTheFirstInterface) {
    // Covers a DOCTYPE, a commented-out method, an out-argument, an argument without direction,
    // signal and property elements, a method without arguments, and a second interface that must
    // be ignored.
    const QString xml = QStringLiteral(R"(<!DOCTYPE node PUBLIC "-//x//EN" "x.dtd">
<node>
  <!-- <method name="Commented"/> -->
  <interface name="a.B">
    <method name="Both">
      <arg type="s" direction="in"/><arg type="b" direction="out"/><arg type="ay"/>
    </method>
    <signal name="Changed"><arg type="s"/></signal>
    <property name="Level" type="i" access="read"/>
    <method name="None"/>
  </interface>
  <interface name="a.C"><method name="Other"><arg type="x"/></method></interface>
</node>)");
    // "say" is the in-argument s followed by the direction-less ay.
    EXPECT_EQ(declaredMethods(xml),
              (std::vector<DeclaredMethod>{{"Both", "say"}, {"None", ""}}));
}

TEST(DeclaredMethods, BrokenXmlIsRefused) {
    // An element left open and an end tag without a start both fail to parse.
    EXPECT_THROW(declaredMethods(QStringLiteral("<node><interface name=\"a.B\"><method")),
                 std::invalid_argument);
    EXPECT_THROW(declaredMethods(QStringLiteral("<node></interface>")), std::invalid_argument);
}

// Each run answers its own number, so the test can tell which run ended up under which method.
ServedObject::Run answer(int value) {
    return [value](const QDBusMessage&) { return QVariantList{value}; };
}

TEST(MethodsFromXml, RunsGetTheSignaturesOfTheFileInItsOrder) {
    const QString xml = QStringLiteral(R"(<interface name="a.B">
        <method name="One"><arg type="s"/></method><method name="Two"/></interface>)");
    // Runs given in reverse; the result follows the file.
    const auto methods = methodsFromXml(xml, {{"Two", answer(2)}, {"One", answer(1)}});
    ASSERT_EQ(methods.size(), 2u);
    EXPECT_EQ(methods[0].name, "One");
    EXPECT_EQ(methods[0].signature, "s");
    EXPECT_EQ(methods[0].run(QDBusMessage()).at(0).toInt(), 1);
    EXPECT_EQ(methods[1].name, "Two");
    EXPECT_EQ(methods[1].signature, "");
    EXPECT_EQ(methods[1].run(QDBusMessage()).at(0).toInt(), 2);
}

TEST(MethodsFromXml, FileAndCodeMustTellTheSameInterface) {
    const QString xml = QStringLiteral(R"(<interface name="a.B"><method name="One"/></interface>)");
    EXPECT_THROW(methodsFromXml(xml, {}), std::logic_error);  // a method without code
    EXPECT_THROW(methodsFromXml(xml, {{"One", answer(1)}, {"Extra", answer(2)}}),
                 std::logic_error);  // code without a method
    EXPECT_THROW(methodsFromXml(xml, {{"one", answer(1)}}), std::logic_error);  // names are exact
}

}  // namespace
}  // namespace nerq::dde
