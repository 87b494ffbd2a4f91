<?xml version="1.0" encoding="UTF-8"?>
<!-- The job's points as comma-separated lines: name, easting, northing, height, code. -->
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:lx="http://www.landxml.org/schema/LandXML-1.2"
    xmlns:fx="urn:fieldsuite:xportal"
    exclude-result-prefixes="lx fx">
  <fx:extension>csv</fx:extension>
  <fx:description>Points as CSV: name, easting, northing, height, code</fx:description>
  <xsl:output method="text" encoding="UTF-8"/>
  <xsl:template match="/">
    <xsl:text>Name,Easting,Northing,Height,Code&#10;</xsl:text>
    <xsl:for-each select="//lx:CgPoint">
      <xsl:variable name="xy" select="normalize-space(.)"/>
      <xsl:variable name="north" select="substring-before($xy, ' ')"/>
      <xsl:variable name="rest" select="substring-after($xy, ' ')"/>
      <xsl:variable name="east">
        <xsl:choose>
          <xsl:when test="contains($rest, ' ')"><xsl:value-of select="substring-before($rest, ' ')"/></xsl:when>
          <xsl:otherwise><xsl:value-of select="$rest"/></xsl:otherwise>
        </xsl:choose>
      </xsl:variable>
      <xsl:value-of select="concat(@name, ',', $east, ',', $north, ',', substring-after($rest, ' '), ',', @code, '&#10;')"/>
    </xsl:for-each>
  </xsl:template>
</xsl:stylesheet>
