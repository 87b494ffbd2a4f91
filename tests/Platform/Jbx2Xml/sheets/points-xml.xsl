<?xml version="1.0"?>
<xsl:transform version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
  xmlns:l="http://www.landxml.org/schema/LandXML-1.2">
<xsl:output method="xml" indent="yes" encoding="ISO-8859-1"/>
<xsl:template match="/l:LandXML">
  <points count="{count(l:CgPoints/l:CgPoint)}">
    <xsl:for-each select="l:CgPoints/l:CgPoint"><pt id="{@name}"><xsl:value-of select="."/></pt></xsl:for-each>
  </points>
</xsl:template>
</xsl:transform>
